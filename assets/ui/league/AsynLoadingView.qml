// The blocking overlay shown while the other results of a round are worked out.
import QtQuick

Item {
    objectName: "AsynLoadingView"
    anchors.fill: parent
    MouseArea { anchors.fill: parent }
    Rectangle {
        objectName: "Panel"
        anchors.centerIn: parent
        width: 520; height: 160; radius: 20; color: "#1F4068"
        Text {
            objectName: "Text"
            anchors.centerIn: parent
            text: "…"
            color: "#FFFFFF"; font.family: "Inter"; font.pixelSize: 34; font.weight: Font.Bold
        }
    }
}
