// A pair of shoes up close: the picture (marked when worn), its name, what it does and how long
// it lasts, with the price to buy it, or only a close button once it is owned.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "ShoesDetailView"
    anchors.fill: parent
    z: 60

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent
        }
    }

    Card {
        objectName: "Panel"
        raised: true
        width: Math.min(parent.width - 2 * Theme.margin, 640)
        height: body.height + 2 * Theme.margin + 12
        anchors.centerIn: parent

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            anchors.leftMargin: parent.radius
            anchors.rightMargin: parent.radius
            height: 4
            radius: 2
            color: Theme.coins
        }

        // Leaves without buying, whatever the buttons below offer.
        IconButton {
            objectName: "xBtn"
            icon: "close"
            anchors { right: parent.right; top: parent.top; margins: 14 }
            z: 2
        }

        Column {
            id: body
            x: Theme.margin
            y: Theme.margin + 6
            width: parent.width - 2 * Theme.margin
            spacing: 16

            Item {
                objectName: "title"
                width: parent.width
                height: 232
                Rectangle {
                    id: tile
                    width: 172
                    height: 172
                    radius: 24
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: Theme.card
                    Icon {
                        objectName: "icon"
                        anchors.fill: parent
                        anchors.margins: 10
                    }
                }
                // Worn now.
                Rectangle {
                    objectName: "mask"
                    anchors.fill: tile
                    radius: tile.radius
                    color: "transparent"
                    border.width: 4
                    border.color: Theme.won
                    visible: false
                    Rectangle {
                        anchors { right: parent.right; bottom: parent.bottom; margins: -10 }
                        width: 52
                        height: 52
                        radius: 26
                        color: Theme.won
                        Icon {
                            source: "../../icons/check.svg"
                            anchors.centerIn: parent
                            width: 32
                            height: 32
                            color: Theme.textOnAction
                        }
                    }
                }
                Title {
                    objectName: "nameTxt"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: 52
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.sizeHeading
                }
            }
            Item {
                objectName: "desc"
                width: parent.width
                height: 100
                Label {
                    objectName: "Text"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
                    fontSizeMode: Text.Fit
                    color: Theme.textQuiet
                }
            }
            Item {
                objectName: "status"
                width: parent.width
                height: 40
                Label {
                    objectName: "Text"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.coins
                    font.pixelSize: Theme.sizeSmall
                    font.weight: Font.Bold
                }
            }
            Item {
                objectName: "btns"
                width: parent.width
                height: 96
                PriceButton {
                    objectName: "buyBtn"
                    width: 280
                    height: 92
                    anchors.centerIn: parent
                }
                SecondaryButton {
                    objectName: "closeBtn"
                    textKey: "close"
                    width: 280
                    height: 92
                    anchors.centerIn: parent
                }
            }
        }
    }
}
