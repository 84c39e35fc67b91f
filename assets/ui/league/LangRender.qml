// One language of the language screen: flag, name, and a mark on the current one.
import QtQuick

Rectangle {
    id: root
    objectName: "LangRender"
    property string uiKind: "Button"
    signal clicked()
    signal pressed()
    signal released()
    width: 560; height: 104; radius: 16
    color: area.pressed ? "#2A5283" : "#1F4068"
    Image {
        objectName: "icon"
        anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
        width: 72; height: 48; fillMode: Image.PreserveAspectFit
    }
    Text {
        objectName: "label"
        textFormat: Text.RichText
        anchors { left: parent.left; leftMargin: 120; right: mark.left; rightMargin: 16
                  verticalCenter: parent.verticalCenter }
        elide: Text.ElideRight
        color: "#FFFFFF"; font.family: "Inter"; font.pixelSize: 34; font.weight: Font.Bold
    }
    Rectangle {
        id: mark
        objectName: "selectedImg"
        property string uiKind: "Image"
        anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
        width: 36; height: 36; radius: 18; color: "#2ED573"
        Text { anchors.centerIn: parent; text: "✓"; color: "#0B1B33"; font.pixelSize: 24; font.weight: Font.Black }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.clicked()
        onPressed: root.pressed()
        onReleased: root.released()
    }
}
