// The input blocker: an invisible full-screen catcher of taps, shown by the game.
import QtQuick

Item {
    objectName: "BlockCanvas"
    anchors.fill: parent
    MouseArea {
        objectName: "viewBG"
        property string uiKind: "Button"
        anchors.fill: parent
        visible: false
    }
}
