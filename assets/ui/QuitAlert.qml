// The quit dialog: a caption, text, OK and cancel on a raised card over a dimmed screen.
import QtQuick

Item {
    objectName: "QuitAlert"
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
            Text {
                objectName: "Caption"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                color: "#FFFFFF"; font.family: "Inter"; font.pixelSize: 38; font.weight: Font.Black
                font.capitalization: Font.AllUppercase
            }
            Text {
                objectName: "Text"
                width: parent.width
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: "#FFFFFF"; font.family: "Inter"; font.pixelSize: 30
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
