// Dots under a pager; the current page is a wider green pill.
import QtQuick
import "../theme"

Row {
    id: root
    property int count: 1
    property int currentIndex: 0
    spacing: 14
    height: 20

    Repeater {
        model: root.count
        Rectangle {
            width: index === root.currentIndex ? 44 : 16
            height: 16
            radius: 8
            y: (root.height - height) / 2
            color: index === root.currentIndex ? Theme.action : Qt.rgba(1, 1, 1, 0.25)
            Behavior on width { NumberAnimation { duration: 150 } }
        }
    }
}
