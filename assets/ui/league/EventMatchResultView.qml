// The end of an event match: a ribbon with the outcome over the final score, what the win pays
// (or why nothing was paid), and the button that goes on.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "EventMatchResultView"
    anchors.fill: parent
    z: 60

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea { anchors.fill: parent }
    }

    Card {
        objectName: "Panel"
        property string uiKind: "Item"
        raised: true
        width: Math.min(parent.width - 2 * Theme.margin, 640)
        height: body.height + 2 * Theme.margin + 16
        anchors.centerIn: parent

        Column {
            id: body
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: 22

            Item {
                width: parent.width
                height: 108
                Icon {
                    objectName: "res"
                    source: Qt.resolvedUrl("../../icons/ribbon.svg")
                    color: Theme.won
                    anchors.fill: parent
                    fillMode: Image.Stretch
                }
                Label {
                    objectName: "resTxt"
                    anchors { fill: parent; leftMargin: 64; rightMargin: 64; bottomMargin: 24 }
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textOnAction
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.Black
                    font.capitalization: Font.AllUppercase
                }
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200
                height: 88
                radius: 16
                color: "#081428"
                border.width: 2
                border.color: Qt.rgba(1, 1, 1, 0.12)
                Label {
                    objectName: "score"
                    textFormat: Text.PlainText
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.sizeDisplay - 8
                    font.weight: Font.Black
                }
            }
            // What the win pays.
            Row {
                objectName: "awardObj"
                property string uiKind: "Item"
                anchors.horizontalCenter: parent.horizontalCenter
                height: 64
                spacing: 14
                Icon {
                    source: Qt.resolvedUrl("../../icons/coin.svg")
                    width: 44
                    height: 44
                    anchors.verticalCenter: parent.verticalCenter
                }
                Label {
                    objectName: "awardTxt"
                    textFormat: Text.PlainText
                    height: 64
                    color: Theme.coins
                    font.pixelSize: Theme.sizeTitle
                    font.weight: Font.Black
                }
                Item { width: 24; height: 1 }
                Rectangle {
                    objectName: "expTag"
                    width: 76
                    height: 44
                    radius: 12
                    color: Qt.rgba(0.18, 0.84, 0.45, 0.18)
                    border.width: 2
                    border.color: Theme.action
                    anchors.verticalCenter: parent.verticalCenter
                    Label {
                        objectName: "Text"
                        textKey: "rewardExp"
                        anchors.fill: parent
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.action
                        font.pixelSize: Theme.sizeTiny
                        font.weight: Font.Black
                    }
                }
                Label {
                    objectName: "expTxt"
                    textFormat: Text.PlainText
                    height: 64
                    color: Theme.action
                    font.pixelSize: Theme.sizeTitle
                    font.weight: Font.Black
                }
            }
            // Not won: nothing is paid and the event stays open.
            Label {
                objectName: "loseHint"
                textKey: "eventLoseHint"
                width: parent.width
                height: 3 * (Theme.sizeBody + 10)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                fontSizeMode: Text.FixedSize
                color: Theme.textQuiet
            }
            PrimaryButton {
                objectName: "okBtn"
                textKey: "continue"
                width: parent.width * 0.7
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }
}
