// The second chance after a lost kick: a raised card near the thumb with the price in gems (or
// free), the gems the player has, a countdown bar running from green to red, and the two
// answers, the rewind brightest.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "RewindView"
    anchors.fill: parent
    z: 60

    Rectangle {
        objectName: "bg"
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent  // the scene below takes no taps
        }
    }

    Card {
        objectName: "Panel"
        raised: true
        width: Math.min(parent.width - 2 * Theme.margin, 640)
        height: body.implicitHeight + 2 * Theme.margin
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom
                  bottomMargin: Math.max(Theme.margin, parent.height * 0.12) }

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            anchors.leftMargin: parent.radius
            anchors.rightMargin: parent.radius
            height: 4
            radius: 2
            color: Theme.gems
        }

        Column {
            id: body
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: 22

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 14
                Icon {
                    source: "../../icons/replay.svg"
                    width: 52
                    height: 52
                    anchors.verticalCenter: parent.verticalCenter
                }
                Title {
                    objectName: "title"
                    textKey: "rewindTitle"
                    width: Math.min(implicitWidth, body.width - 66)
                    font.pixelSize: Theme.sizeHeading + 2
                    color: Theme.coins
                }
            }
            Label {
                objectName: "desc"
                textKey: "rewindDesc"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                fontSizeMode: Text.FixedSize
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeSmall
            }

            // ---- the gems the player has
            Item {
                objectName: "gems"
                width: parent.width
                height: 52
                Row {
                    anchors.centerIn: parent
                    spacing: 10
                    Label {
                        objectName: "leftLabel"
                        textKey: "rewindGemsLeft"
                        width: Math.min(implicitWidth, body.width - 160)
                        height: 52
                        color: Theme.textQuiet
                        font.pixelSize: Theme.sizeSmall
                    }
                    Icon {
                        source: "../../icons/gem.svg"
                        width: 36
                        height: 36
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Label {
                        objectName: "leftTxt"
                        width: implicitWidth
                        height: 52
                        color: Theme.gems
                        font.pixelSize: Theme.sizeBody
                        font.weight: Font.Black
                    }
                }
            }

            // ---- the countdown
            ProgressBar {
                objectName: "slider"
                width: parent.width
                height: 22
                fill: value < 0.5 ? Theme.action : value < 0.8 ? Theme.coins : Theme.lost
            }

            Row {
                objectName: "btns"
                width: parent.width
                spacing: Theme.gap
                SecondaryButton {
                    objectName: "cancelBtn"
                    textKey: "gtCancel"
                    width: (parent.width - Theme.gap) * 0.4
                    height: Theme.buttonHeight
                }
                Pressable {
                    id: use
                    objectName: "useBtn"
                    width: (parent.width - Theme.gap) * 0.6
                    height: Theme.buttonHeight
                    Rectangle {
                        anchors.fill: parent
                        radius: use.radius
                        color: use.interactable ? Theme.action : Theme.disabled
                        Rectangle {
                            anchors { left: parent.left; right: parent.right; top: parent.top }
                            anchors.margins: parent.radius / 2
                            height: 3
                            color: Qt.rgba(1, 1, 1, 0.35)
                        }
                    }
                    Row {
                        anchors.centerIn: parent
                        spacing: 14
                        Label {
                            objectName: "Text"
                            textKey: "rewindUse"
                            width: Math.min(implicitWidth, use.width - price.width - 54)
                            height: use.height
                            color: Theme.textOnAction
                            font.pixelSize: Theme.sizeBody + 2
                            font.weight: Font.Black
                            font.capitalization: Font.AllUppercase
                        }
                        Rectangle {
                            id: price
                            objectName: "price"
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.max(free.visible ? free.width : 0,
                                            cost.visible ? cost.width : 0) + 24
                            height: 52
                            radius: 26
                            color: Qt.rgba(0.02, 0.13, 0.06, 0.55)
                            Label {
                                id: free
                                objectName: "freeObj"
                                anchors.centerIn: parent
                                textKey: "rewindFree"
                                width: Math.min(implicitWidth, use.width * 0.4)
                                height: 52
                                color: Theme.text
                                font.pixelSize: Theme.sizeSmall
                                font.weight: Font.Black
                                font.capitalization: Font.AllUppercase
                            }
                            Row {
                                id: cost
                                objectName: "costObj"
                                anchors.centerIn: parent
                                spacing: 6
                                Icon {
                                    source: "../../icons/gem.svg"
                                    width: 36
                                    height: 36
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                                Label {
                                    objectName: "costTxt"
                                    width: implicitWidth
                                    height: 52
                                    color: Theme.gems
                                    font.pixelSize: Theme.sizeBody
                                    font.weight: Font.Black
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
