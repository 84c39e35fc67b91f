// The full-screen loading overlay shown before a scene change.
import QtQuick

Rectangle {
    objectName: "StageLoading"
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: "#0B1B33" }
        GradientStop { position: 1; color: "#12335A" }
    }
    MouseArea { anchors.fill: parent }
    Rectangle {
        id: ball
        width: 56; height: 56; radius: 28; color: "#2ED573"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -60 }
        SequentialAnimation on scale { loops: Animation.Infinite; NumberAnimation { to: 0.7; duration: 400 } NumberAnimation { to: 1; duration: 400 } }
    }
    Text {
        objectName: "txt"
        anchors { top: ball.bottom; topMargin: 32; horizontalCenter: parent.horizontalCenter }
        width: 600; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight
        text: "LOADING"
        color: "#9DB4D0"; font.family: "Inter"; font.pixelSize: 30; font.weight: Font.Bold
    }
}
