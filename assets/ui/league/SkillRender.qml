// One skill: its badge and name, the bar with the value out of 100, and either the add button
// with the next point's gain (level-up) or the shoe shortcut with the shoes' boost bar
// (overview, where `overview` is set). The game fills the texts and moves the bars.
import QtQuick
import "../controls"
import "../theme"

Item {
    id: root
    property string skill: "power"  // its badge among assets/buffs
    property bool overview: false
    property color tint: Theme.action
    width: parent ? parent.width : 656
    height: 148

    Card {
        objectName: "Panel"
        property string uiKind: "Item"
        anchors.fill: parent
        raised: true

        // The skill's badge in its colour.
        Rectangle {
            id: badge
            anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
            width: 96
            height: 96
            radius: 48
            color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.18)
            border.width: 3
            border.color: root.tint
            Icon {
                source: "../../buffs/" + root.skill + ".svg"
                anchors.centerIn: parent
                width: 64
                height: 64
                fillMode: Image.PreserveAspectFit
            }
        }

        Label {
            objectName: "Text"
            textFormat: Text.PlainText
            anchors { left: badge.right; leftMargin: 20; right: actions.left; rightMargin: 12
                      top: parent.top; topMargin: 22 }
            height: 40
            font.pixelSize: Theme.sizeBody
            font.weight: Font.Black
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 1
        }

        ProgressBar {
            objectName: "Slider"
            fill: root.tint
            anchors { left: badge.right; leftMargin: 20; right: actions.left; rightMargin: 12
                      bottom: parent.bottom; bottomMargin: root.overview ? 42 : 30 }
            height: 22
            Label {
                objectName: "pTxt"
                anchors { right: parent.right; bottom: parent.top; bottomMargin: 4 }
                width: 140
                height: 40
                horizontalAlignment: Text.AlignRight
                font.pixelSize: Theme.sizeBody
                font.weight: Font.Black
                transformOrigin: Item.Right
            }
        }
        // What the shoes in use add: a gold strip under the bar.
        Item {
            visible: root.overview
            anchors { left: badge.right; leftMargin: 20; right: actions.left; rightMargin: 12
                      bottom: parent.bottom; bottomMargin: 22 }
            height: 10
            ProgressBar {
                objectName: "Slider2"
                anchors.fill: parent
                fill: Theme.coins
            }
        }

        Row {
            id: actions
            anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
            spacing: 12
            // The help button: the skill's tip.
            Pressable {
                objectName: "helpBtn"
                width: 60
                height: 60
                radius: 30
                anchors.verticalCenter: parent.verticalCenter
                Rectangle {
                    anchors.fill: parent
                    radius: 30
                    color: "transparent"
                    border.width: 3
                    border.color: Theme.textQuiet
                }
                Label {
                    anchors.fill: parent
                    text: "?"
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textQuiet
                    font.weight: Font.Black
                }
            }
            // Level-up: the add button reads the next point's gain.
            Item {
                visible: !root.overview
                width: 116
                height: 96
                anchors.verticalCenter: parent.verticalCenter
                Pressable {
                    id: add
                    objectName: "addBtn"
                    anchors.fill: parent
                    Rectangle {
                        anchors.fill: parent
                        radius: add.radius
                        color: add.interactable ? Theme.action : Theme.disabled
                        Rectangle {
                            anchors { left: parent.left; right: parent.right; top: parent.top }
                            anchors.margins: parent.radius / 2
                            height: 3
                            color: Qt.rgba(1, 1, 1, add.interactable ? 0.35 : 0.06)
                        }
                    }
                    Label {
                        objectName: "gainTxt"
                        anchors.fill: parent
                        anchors.margins: 6
                        horizontalAlignment: Text.AlignHCenter
                        color: add.interactable ? Theme.textOnAction : Theme.textDisabled
                        font.pixelSize: Theme.sizeHeading
                        font.weight: Font.Black
                        font.capitalization: Font.AllUppercase
                    }
                }
            }
            // Overview: the shoes that raise this skill, or the way to the shop.
            Item {
                visible: root.overview
                width: 100
                height: 100
                anchors.verticalCenter: parent.verticalCenter
                Pressable {
                    id: shoes
                    objectName: "add"
                    anchors.fill: parent
                    Rectangle {
                        anchors.fill: parent
                        radius: shoes.radius
                        color: Theme.card
                        border.width: 2
                        border.color: Qt.rgba(1, 0.77, 0.19, 0.6)
                    }
                    Icon {
                        objectName: "icon"
                        source: "../../buffs/" + root.skill + "Shop.svg"
                        anchors.centerIn: parent
                        width: 76
                        height: 76
                        fillMode: Image.PreserveAspectFit
                    }
                    Item {
                        objectName: "noItem"
                        anchors.fill: parent
                        // The skill's shoe, faded: none in use yet.
                        Icon {
                            source: "../../buffs/" + root.skill + "Shop.svg"
                            anchors.centerIn: parent
                            width: 70
                            height: 70
                            fillMode: Image.PreserveAspectFit
                            opacity: 0.28
                        }
                        Rectangle {
                            anchors { right: parent.right; top: parent.top; margins: 6 }
                            width: 34
                            height: 34
                            radius: 17
                            color: Theme.coins
                            Label {
                                anchors.fill: parent
                                text: "+"
                                horizontalAlignment: Text.AlignHCenter
                                color: Theme.textOnAction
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
