// One season-end offer: the club's crest with its promotion or relegation mark, name and
// stars, its league and table place under the nation's flag, the salary and fee, and a tag
// for the state of the talks. Tapping the card opens the offer.
import QtQuick
import "../controls"
import "../theme"

Pressable {
    id: root
    objectName: "ContractRenderWithOrder"
    width: parent ? parent.width : 640
    height: 212
    radius: Theme.radiusCard

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.down ? Theme.playerRow : Theme.card
        border.width: 2
        border.color: root.down ? Theme.action : Theme.cardLine
    }
    Icon {
        id: crest
        objectName: "crest"
        anchors { left: parent.left; leftMargin: 22; verticalCenter: parent.verticalCenter }
        width: 124
        height: 124
        fillMode: Image.PreserveAspectFit
    }
    // Promotion and relegation places, on the crest's corner.
    Rectangle {
        objectName: "up"
        anchors { right: crest.right; bottom: crest.bottom; margins: -6 }
        width: 40
        height: 40
        radius: 20
        color: Theme.action
        Label { anchors.fill: parent; text: "▲"; horizontalAlignment: Text.AlignHCenter
                color: Theme.textOnAction; font.pixelSize: Theme.sizeTiny; font.weight: Font.Black }
    }
    Rectangle {
        objectName: "down"
        anchors { right: crest.right; bottom: crest.bottom; margins: -6 }
        width: 40
        height: 40
        radius: 20
        color: Theme.lost
        Label { anchors.fill: parent; text: "▼"; horizontalAlignment: Text.AlignHCenter
                color: "white"; font.pixelSize: Theme.sizeTiny; font.weight: Font.Black }
    }
    Column {
        anchors { left: parent.left; leftMargin: 172; right: parent.right; rightMargin: 22
                  verticalCenter: parent.verticalCenter }
        spacing: 6
        Item {
            width: parent.width
            height: 46
            Label {
                objectName: "name"
                textFormat: Text.PlainText
                anchors { left: parent.left; right: status.left; rightMargin: 10 }
                height: parent.height
                font.pixelSize: Theme.sizeHeading - 2
                font.weight: Font.Black
            }
            // The state of the talks, as a tag.
            Rectangle {
                id: status
                objectName: "status"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: Math.min(200, tag.implicitWidth + 28)
                height: 38
                radius: 19
                color: Qt.rgba(0, 0, 0, 0.35)
                Label {
                    id: tag
                    objectName: "Text"
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.sizeTiny
                    font.weight: Font.Black
                    font.capitalization: Font.AllUppercase
                }
            }
        }
        Row {
            spacing: 10
            height: 34
            Rectangle {
                width: 42
                height: 31
                radius: 4
                color: Qt.rgba(1, 1, 1, 0.18)
                anchors.verticalCenter: parent.verticalCenter
                Icon {
                    objectName: "flag"
                    anchors.fill: parent
                    anchors.margins: 2
                    fillMode: Image.Stretch
                }
            }
            Label {
                objectName: "league"
                textFormat: Text.PlainText
                width: root.width - 172 - 22 - 52 - 150
                height: 34
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeSmall
            }
            Row {
                objectName: "stars"
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Repeater {
                    model: 5
                    Icon {
                        objectName: "s" + index
                        width: 26
                        height: 26
                    }
                }
            }
        }
        Row {
            spacing: 24
            height: 44
            Row {
                spacing: 8
                Icon {
                    source: Qt.resolvedUrl("../../icons/coin.svg")
                    width: 34
                    height: 34
                    anchors.verticalCenter: parent.verticalCenter
                }
                Label {
                    objectName: "salary"
                    textFormat: Text.PlainText
                    height: 44
                    color: Theme.coins
                    font.weight: Font.Bold
                }
            }
            Label {
                objectName: "fee"
                textFormat: Text.PlainText
                height: 44
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeSmall
            }
        }
    }
}
