// The input blocker: while the game shows "viewBG" it swallows every tap, drawing nothing.
import QtQuick

Item {
    objectName: "BlockCanvas"
    anchors.fill: parent

    MouseArea {
        objectName: "viewBG"
        property string uiKind: "Button"
        property bool interactable: true
        anchors.fill: parent
        visible: false
    }
}
