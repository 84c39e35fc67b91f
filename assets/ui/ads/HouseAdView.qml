// The game's own advert: the evening backdrop, a tag that says it is an advert, the countdown
// ring with its seconds and the close button at the top, one of the game's features on a
// raised card in the middle, and what watching earns at the bottom.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "HouseAdView"
    anchors.fill: parent

    Backdrop {
        anchors.fill: parent
    }
    MouseArea {
        anchors.fill: parent  // nothing below takes a tap while the advert is up
    }

    Item {
        objectName: "Panel"
        anchors.fill: parent

        Item {
            objectName: "top"
            anchors { left: parent.left; right: parent.right; top: parent.top
                      margins: Theme.margin }
            height: Theme.minTarget

            Rectangle {
                objectName: "tag"
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                width: Math.min(tagTxt.implicitWidth + 40, parent.width - 2 * Theme.minTarget - 3 * Theme.gap)
                height: 52
                radius: height / 2
                color: "transparent"
                border.width: 3
                border.color: Theme.coins
                Label {
                    id: tagTxt
                    objectName: "Text"
                    textKey: "houseAdTag"
                    anchors.centerIn: parent
                    width: parent.width - 32
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.coins
                    font.pixelSize: Theme.sizeTiny
                    font.weight: Font.Black
                    font.letterSpacing: 2
                    font.capitalization: Font.AllUppercase
                }
            }
            Row {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: Theme.gap
                RadialFill {
                    objectName: "countdown"
                    width: Theme.minTarget
                    height: Theme.minTarget
                    color: Theme.coins
                    Label {
                        objectName: "secondsTxt"
                        anchors.centerIn: parent
                        font.pixelSize: Theme.sizeSmall
                        font.weight: Font.Black
                    }
                }
                IconButton {
                    objectName: "closeBtn"
                    icon: "close"
                }
            }
        }

        RaisedCard {
            objectName: "card"
            width: Math.min(parent.width - 2 * Theme.margin, 640)
            height: body.implicitHeight + 2 * Theme.margin + 12
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -Theme.margin

            Rectangle {
                anchors { left: parent.left; right: parent.right; top: parent.top
                          leftMargin: parent.radius; rightMargin: parent.radius }
                height: 6
                radius: 3
                color: Theme.coins
            }
            Column {
                id: body
                x: Theme.margin
                y: Theme.margin + 12
                width: parent.width - 2 * Theme.margin
                spacing: 26

                Rectangle {
                    width: 232
                    height: 232
                    radius: width / 2
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: Theme.card
                    border.width: 4
                    border.color: Theme.cardLine
                    Icon {
                        objectName: "icon"
                        anchors.centerIn: parent
                        width: 150
                        height: 150
                    }
                }
                Title {
                    objectName: "title"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    fontSizeMode: Text.Fit
                    height: Math.min(implicitHeight, 2 * font.pixelSize * 1.25)
                    font.pixelSize: Theme.sizeHeading + 4
                    color: Theme.coins
                }
                Label {
                    objectName: "line"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    fontSizeMode: Text.FixedSize
                    color: Theme.text
                }
                Label {
                    text: "BREVANTIS"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textQuiet
                    font.pixelSize: Theme.sizeTiny
                    font.weight: Font.Black
                    font.letterSpacing: 6
                }
            }
        }

        Label {
            objectName: "hint"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                      margins: Theme.margin; bottomMargin: Math.max(Theme.margin, parent.height * 0.06) }
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            fontSizeMode: Text.FixedSize
            color: Theme.textQuiet
            font.pixelSize: Theme.sizeSmall
        }
    }
}
