// The competition screen: the back button and the competition's name, which is also the button
// that switches to another league or cup, then five tabs over the board area, where the board
// of the current tab is placed.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "LeagueAndCupInfoView"
    anchors.fill: parent

    MouseArea {
        anchors.fill: parent  // the hub below takes no taps
    }

    Item {
        id: panel
        objectName: "Panel"
        anchors.fill: parent
        readonly property int topBar: 116
        readonly property bool compact: height < 1100

        Item {
            id: top
            objectName: "top"
            anchors { top: parent.top; topMargin: panel.topBar + 16; left: parent.left; right: parent.right }
            height: switcher.height + tabs.height + 16

            // The competition shown; a tap picks another.
            Pressable {
                id: switcher
                objectName: "league"
                anchors { left: parent.left; leftMargin: Theme.margin + Theme.minTarget + 12
                          right: parent.right; rightMargin: Theme.margin }
                height: Theme.minTarget
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radiusButton
                    color: Theme.cardRaised
                    border.width: 2
                    border.color: Theme.cardLine
                }
                Title {
                    objectName: "Text"
                    textFormat: Text.PlainText
                    anchors { left: parent.left; leftMargin: 20; right: swapIcon.left; rightMargin: 12 }
                    height: parent.height
                    font.pixelSize: Theme.sizeHeading
                    minimumPixelSize: 20
                }
                Rectangle {
                    id: swapIcon
                    anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                    width: 64
                    height: 64
                    radius: 32
                    color: Theme.coins
                    Icon {
                        source: "../../icons/swap.svg"
                        anchors.centerIn: parent
                        width: 36
                        height: 36
                        color: Theme.textOnAction
                    }
                }
            }

            // The five tabs; a league hides the knockout tab and the others share its room.
            Item {
                id: tabs
                objectName: "btns"
                anchors { top: switcher.bottom; topMargin: 16; left: parent.left; right: parent.right
                          leftMargin: Theme.margin - 8; rightMargin: Theme.margin - 8 }
                height: Theme.minTarget
                Rectangle {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: 3
                    color: Theme.cardLine
                }
                Row {
                    id: tabRow
                    anchors.fill: parent
                    readonly property int shown: knockoutTab.visible ? 5 : 4
                    Tab { objectName: "table" }
                    Tab { id: knockoutTab; objectName: "knockout"; textKey: "knockoutTab" }
                    Tab { objectName: "schedule"; textKey: "scheduleTab" }
                    Tab { objectName: "scorer"; textKey: "scorersTab" }
                    Tab { objectName: "assist"; textKey: "assistsTab" }
                }
            }
        }

        // The board of the current tab is put here.
        Item {
            objectName: "board"
            anchors { top: top.bottom; topMargin: panel.compact ? 12 : 20; bottom: parent.bottom
                      bottomMargin: panel.compact ? 16 : 28; left: parent.left; right: parent.right }
        }
    }

    IconButton {
        objectName: "backBtn"
        icon: "back"
        x: Theme.margin - 8
        y: 116 + 16
    }

    // One tab: its label, and a bar under the one shown. The game sets which one that is.
    component Tab: Pressable {
        id: tab
        property alias textKey: label.textKey
        property bool checked: false
        width: tabRow.width / tabRow.shown
        height: tabRow.height
        Label {
            id: label
            objectName: "Text"
            anchors { fill: parent; leftMargin: 4; rightMargin: 4; bottomMargin: 8 }
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.sizeTiny
            font.weight: Font.Black
            font.capitalization: Font.AllUppercase
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            fontSizeMode: Text.Fit
            minimumPixelSize: 14
            color: tab.checked ? Theme.text : Theme.textQuiet
        }
        Rectangle {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: parent.width * 0.7
            height: 7
            radius: 3
            color: Theme.action
            visible: tab.checked
        }
    }
}
