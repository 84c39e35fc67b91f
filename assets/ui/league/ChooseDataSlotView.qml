// The save slots: the back button, the screen's purpose under the game's ball with a hint, and
// one card per slot in the lower part of the screen, where the thumb reaches them.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "ChooseDataSlotView"
    anchors.fill: parent

    MouseArea {
        anchors.fill: parent  // the screens below take no taps
    }

    Item {
        objectName: "Panel"
        anchors.fill: parent

        // Above the slots: the back button, and in the middle of the space left the screen's
        // purpose under the game's ball, with the hint.
        Item {
            objectName: "top"
            anchors { top: parent.top; left: parent.left; right: parent.right; bottom: slots.top
                      bottomMargin: Theme.gap }
            IconButton {
                objectName: "backBtn"
                icon: "back"
                x: Theme.margin - 8
                y: Theme.margin
            }
            Column {
                anchors { centerIn: parent; verticalCenterOffset: Theme.minTarget / 3 }
                width: parent.width - 2 * Theme.margin
                spacing: Theme.gap
                Rectangle {
                    id: emblem
                    // Smaller where the slots leave little room (a wide screen).
                    readonly property real room: parent.parent.height - 2 * Theme.minTarget - 120
                    visible: room > 120
                    width: Math.max(120, Math.min(200, room * 0.6))
                    height: width
                    radius: width / 2
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: Theme.cardRaised
                    border.width: 4
                    border.color: Theme.action
                    Icon {
                        source: "../../icons/ball.svg"
                        anchors.centerIn: parent
                        width: parent.width * 0.62
                        height: width
                    }
                }
                Title {
                    objectName: "Text"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.sizeTitle
                }
                Label {
                    objectName: "hint"
                    textKey: "slotsHint"
                    text: "Three careers can be kept at once."
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    color: Theme.textQuiet
                    font.pixelSize: Theme.sizeSmall
                }
            }
        }

        // The slots, low on the screen where the thumb reaches them; taller on a tall screen.
        Column {
            id: slots
            objectName: "slots"
            width: Math.min(parent.width - 2 * Theme.margin, 640)
            anchors { bottom: parent.bottom; bottomMargin: Math.max(56, parent.height * 0.07)
                      horizontalCenter: parent.horizontalCenter }
            spacing: 22
            readonly property real row: Math.max(148, Math.min(188, (parent.height * 0.48 - 44) / 3))
            DataSlotRender { objectName: "slot0"; number: 1; height: slots.row }
            DataSlotRender { objectName: "slot1"; number: 2; height: slots.row }
            DataSlotRender { objectName: "slot2"; number: 3; height: slots.row }
        }
    }
}
