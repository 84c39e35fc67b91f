// A strip of development buttons, set apart from the screen's own controls by its
// pink frame and its "DEV" tab. The buttons share the strip's width evenly. It fades out
// with its screen once the screen stops taking input, as the screen's own panels slide away.
import QtQuick
import "../theme"

Rectangle {
    id: root
    default property alias buttons: row.data
    readonly property color mark: "#FF5FD2"
    height: 72
    radius: 16
    color: Qt.rgba(1, 0.37, 0.82, 0.10)
    border.width: 2
    border.color: Qt.rgba(mark.r, mark.g, mark.b, 0.7)
    // Gone with a fade once the screen stops taking input; back at once when it takes it again.
    states: State {
        name: "gone"
        when: !root.enabled
        PropertyChanges { target: root; opacity: 0 }
    }
    transitions: Transition {
        to: "gone"
        NumberAnimation { property: "opacity"; duration: 250 }
    }

    Rectangle {
        id: tab
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: 30
        radius: root.radius
        color: root.mark
        Label {
            anchors.centerIn: parent
            rotation: -90
            text: "DEV"
            width: root.height
            height: 30
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnAction
            font.pixelSize: Theme.sizeTiny - 4
            font.weight: Font.Black
            font.letterSpacing: 2
            fontSizeMode: Text.FixedSize
        }
    }
    Row {
        id: row
        anchors { left: tab.right; leftMargin: 8; right: parent.right; rightMargin: 8
                  verticalCenter: parent.verticalCenter }
        spacing: 8
        readonly property real cell: (width - spacing * (children.length - 1)) / Math.max(1, children.length)
        onChildrenChanged: {
            for (var i = 0; i < children.length; ++i)
                children[i].width = Qt.binding(function() { return row.cell })
        }
    }
}
