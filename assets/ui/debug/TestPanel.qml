// The panel of a test scene: its name, the keys it answers to, and the newest lines of the log
// below them, newest last. Developer-only, so its texts come from the code as they are.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "TestPanel"
    anchors.fill: parent

    Backdrop {
        objectName: "bg"
        anchors.fill: parent
    }
    Column {
        id: head
        anchors { top: parent.top; left: parent.left; right: parent.right; margins: Theme.margin }
        spacing: Theme.gap / 2
        Title {
            objectName: "title"
            width: parent.width
        }
        Label {
            objectName: "keys"
            width: parent.width
            font.pixelSize: Theme.sizeSmall
            color: Theme.action
            wrapMode: Text.WordWrap
            fontSizeMode: Text.FixedSize
            elide: Text.ElideNone
        }
    }
    Item {
        anchors { top: head.bottom; bottom: parent.bottom; left: parent.left; right: parent.right
                  margins: Theme.margin }
        clip: true
        Label {
            objectName: "lines"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            font.family: "monospace"
            font.pixelSize: Theme.sizeTiny
            font.weight: Font.Normal
            color: Theme.textQuiet
            wrapMode: Text.WrapAnywhere
            fontSizeMode: Text.FixedSize
            elide: Text.ElideNone
            verticalAlignment: Text.AlignBottom
        }
    }
}
