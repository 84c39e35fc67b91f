// A clipped list that scrolls by dragging. Rows go into "Content", one under the other (or
// side by side with horizontal). With a page size it settles on whole pages after a drag.
// An empty list shows why it is empty.
import QtQuick
import "../theme"

Flickable {
    id: root
    property string uiKind: "ScrollView"
    property bool horizontalList: false
    property real spacing: 10
    property real pageSize: 0
    property alias emptyText: empty.text
    property alias content: content
    clip: true
    contentWidth: horizontalList ? content.width : width
    contentHeight: horizontalList ? height : content.height
    flickableDirection: horizontalList ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    boundsBehavior: Flickable.DragOverBounds
    maximumFlickVelocity: 5000

    onMovementEnded: {
        if (pageSize <= 0) return
        var span = horizontalList ? contentWidth - width : contentHeight - height
        var at = horizontalList ? contentX : contentY
        var page = Math.max(0, Math.min(span, Math.round(at / pageSize) * pageSize))
        snap.property = horizontalList ? "contentX" : "contentY"
        snap.to = page
        snap.restart()
    }
    NumberAnimation {
        id: snap
        target: root
        duration: 220
        easing.type: Easing.OutCubic
    }

    Grid {
        id: content
        objectName: "Content"
        columns: root.horizontalList ? Math.max(1, children.length) : 1
        spacing: root.spacing
        width: root.horizontalList ? implicitWidth : root.width
    }

    Label {
        id: empty
        parent: root
        anchors.centerIn: parent
        width: root.width - 2 * Theme.margin
        visible: text !== "" && content.height <= 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.textQuiet
    }

    // Where in the list the view is, shown while scrolling.
    Rectangle {
        parent: root
        visible: !root.horizontalList && root.contentHeight > root.height
        opacity: root.moving ? 0.7 : 0.25
        Behavior on opacity { NumberAnimation { duration: 200 } }
        anchors.right: parent.right
        width: 6
        radius: 3
        color: Theme.textQuiet
        height: Math.max(40, root.height * root.height / Math.max(1, root.contentHeight))
        y: (root.height - height) * Math.max(0, Math.min(1, root.contentY /
                                              Math.max(1, root.contentHeight - root.height)))
    }
}
