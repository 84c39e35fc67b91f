// One contract offer: the club's crest, name and stars, its league under the nation's flag, and
// the salary and signing fee. Tapping the card chooses the offer.
import QtQuick
import "../controls"
import "../theme"

Pressable {
    id: root
    objectName: "ContractRender"
    width: parent ? parent.width : 640
    height: 196
    radius: Theme.radiusCard

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.down ? Theme.playerRow : Theme.card
        border.width: 2
        border.color: root.down ? Theme.action : Theme.cardLine
    }
    Icon {
        objectName: "crest"
        anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
        width: 120
        height: 120
    }
    Column {
        anchors { left: parent.left; leftMargin: 168; right: parent.right; rightMargin: 24
                  verticalCenter: parent.verticalCenter }
        spacing: 8
        Label {
            objectName: "name"
            textFormat: Text.PlainText
            width: parent.width
            font.pixelSize: Theme.sizeHeading - 2
            font.weight: Font.Black
        }
        Row {
            spacing: 10
            height: 32
            Rectangle {
                width: 40
                height: 30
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
                width: root.width - 168 - 24 - 50 - 160
                height: 32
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
                        width: 28
                        height: 28
                    }
                }
            }
        }
        Row {
            id: figures
            width: parent.width
            spacing: 28
            height: 40
            Row {
                id: salaryRow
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
                    height: 40
                    color: Theme.coins
                    font.weight: Font.Bold
                }
            }
            Label {
                objectName: "fee"
                textFormat: Text.PlainText
                // Shrinks, then elides, in what the salary leaves of the card.
                width: Math.min(implicitWidth, figures.width - salaryRow.width - figures.spacing)
                height: 40
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeSmall
            }
        }
    }
}
