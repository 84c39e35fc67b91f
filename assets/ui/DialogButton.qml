// A dialog button: at least 44 points high, visibly pressed.
import QtQuick

Rectangle {
    id: root
    property string uiKind: "Button"
    property bool interactable: true
    property alias label: text.text
    property color fill: "#2ED573"
    signal clicked()
    signal pressed()
    signal released()
    width: 220; height: 88; radius: 16
    color: interactable ? fill : "#3A4F6B"
    scale: area.pressed ? 0.94 : 1.0
    Text {
        id: text
        objectName: "label"
        anchors.centerIn: parent
        color: "#FFFFFF"; font.family: "Inter"; font.pixelSize: 32; font.weight: Font.Black
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.interactable
        onClicked: root.clicked()
        onPressed: root.pressed()
        onReleased: root.released()
    }
}
