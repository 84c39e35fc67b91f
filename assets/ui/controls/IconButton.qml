// A round button with a picture (back, close, settings, plus), never smaller than a fingertip.
import QtQuick
import "../theme"

Pressable {
    id: root
    property string icon: "back"   // a picture of assets/icons
    property bool plain: false
    width: Theme.minTarget
    height: Theme.minTarget
    radius: width / 2

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        visible: !root.plain
        color: root.interactable ? Theme.cardRaised : Theme.disabled
        border.width: 2
        border.color: Qt.rgba(1, 1, 1, 0.14)
    }
    Icon {
        id: icon
        source: "../../icons/" + root.icon + ".svg"
        anchors.centerIn: parent
        width: parent.width * 0.46
        height: width
        grey: !root.interactable
    }
}
