// A short toast in the middle of the screen; the game rises and removes it.
import QtQuick

Item {
    objectName: "GameHint"
    anchors.fill: parent
    Rectangle {
        objectName: "Panel"
        anchors.centerIn: parent
        width: Math.min(text.implicitWidth + 64, 660); height: 80; radius: 40
        color: "#E617304F"
        Text {
            id: text
            objectName: "Text"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 600)
            elide: Text.ElideRight
            color: "#FFFFFF"; font.family: "Inter"; font.pixelSize: 30; font.weight: Font.Bold
        }
    }
}
