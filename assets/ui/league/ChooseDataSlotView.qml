// The save slots: a header with the back button and the screen's purpose, then one card per
// slot, in the lower part of the screen where the thumb reaches them.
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

        Item {
            objectName: "top"
            anchors { top: parent.top; left: parent.left; right: parent.right
                      topMargin: Theme.margin; leftMargin: Theme.margin; rightMargin: Theme.margin }
            height: Theme.minTarget
            IconButton { objectName: "backBtn"; icon: "back" }
            Title {
                objectName: "Text"
                anchors { left: parent.left; right: parent.right; leftMargin: Theme.minTarget + Theme.gap
                          rightMargin: Theme.minTarget + Theme.gap; verticalCenter: parent.verticalCenter }
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeTitle - 4
            }
        }

        Column {
            objectName: "slots"
            width: Math.min(parent.width - 2 * Theme.margin, 640)
            anchors { bottom: parent.bottom; bottomMargin: Math.max(72, parent.height * 0.1)
                      horizontalCenter: parent.horizontalCenter }
            spacing: 22
            Label {
                textKey: "slotsHint"
                text: "Three careers can be kept at once."
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeSmall
                objectName: "hint"
            }
            DataSlotRender { objectName: "slot0"; number: 1 }
            DataSlotRender { objectName: "slot1"; number: 2 }
            DataSlotRender { objectName: "slot2"; number: 3 }
        }
    }
}
