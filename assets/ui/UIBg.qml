// The evening-stadium background behind every screen.
import QtQuick

Item {
    objectName: "UIBg"
    anchors.fill: parent
    Rectangle {
        objectName: "bg"
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#0B1B33" }
            GradientStop { position: 1; color: "#12335A" }
        }
        // Faint mown stripes of a pitch.
        Repeater {
            model: 8
            Rectangle { y: parent.height * 0.45 + index * 90; width: parent.width; height: 45; color: "#06FFFFFF" }
        }
    }
}
