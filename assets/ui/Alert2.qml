// The plain-text dialog whose button labels the caller sets.
import QtQuick

Item {
    objectName: "Alert2"
    anchors.fill: parent
    property string caption: ""
    Rectangle { anchors.fill: parent; color: "#B30B1B33" }
    MouseArea { anchors.fill: parent }  // the screen below takes no taps
    Rectangle {
        objectName: "Panel"
        width: 600; height: column.implicitHeight + 64
        anchors.centerIn: parent
        radius: 20; color: "#1F4068"
        Column {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 32 }
            spacing: 28
            Item {
                objectName: "Panel"
                width: parent.width; height: plain.implicitHeight
                Text {
                id: plain
                objectName: "Text"
                width: parent.width
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: "#FFFFFF"; font.family: "Inter"; font.pixelSize: 30
                }
            }
            Row {
                objectName: "btns"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24
                DialogButton { objectName: "cancelBtn"; label: "✕"; fill: "#17304F" }
                DialogButton { objectName: "okBtn"; label: "OK"; fill: "#2ED573" }
            }
        }
    }
}
