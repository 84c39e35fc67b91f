// The picture of the game services on a lit disc, for the sign-in prompts: one of its two
// pictures shows, the game picks which.
import QtQuick
import "../controls"
import "../theme"

Item {
    property int disc: 120
    width: parent ? parent.width : disc
    height: disc + 30
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: parent.disc
        height: parent.disc
        radius: width / 2
        color: Qt.rgba(0.18, 0.84, 0.45, 0.14)
        border.width: 3
        border.color: Theme.action
        Icon {
            objectName: "googlePlayIcon"
            anchors.centerIn: parent
            source: "../../icons/gamepad.svg"
            width: parent.width * 0.54
            height: width
            color: Theme.action
        }
        Icon {
            objectName: "gameCenterIcon"
            anchors.centerIn: parent
            source: "../../icons/trophy.svg"
            width: parent.width * 0.54
            height: width
            color: Theme.action
            visible: false
        }
    }
}
