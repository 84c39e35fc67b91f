// A row of tabs on a shared base line; one tab is checked at a time.
import QtQuick
import "../theme"

Item {
    id: root
    default property alias tabs: row.data
    implicitHeight: Theme.minTarget
    width: parent ? parent.width : 640
    height: implicitHeight

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 3
        color: Theme.cardLine
    }
    Row {
        id: row
        anchors.fill: parent
    }
}
