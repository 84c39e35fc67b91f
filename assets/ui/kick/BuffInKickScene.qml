// The shoe effects in use, listed for developers low on the left of the kick scene: above the
// academy's goal count, bar and practice label, below the distance label, clear of the pause
// button. It never takes a tap, so a drag that starts over it still reaches the game, and it
// shows only while it has rows.
import QtQuick
import "../theme"

Item {
    objectName: "BuffInKickScene"
    anchors.fill: parent
    enabled: false
    z: 15

    Rectangle {
        objectName: "list"
        x: Theme.margin
        anchors.bottom: parent.bottom
        // Layout points: the academy's goal count, bull's-eye bar and practice label sit below.
        anchors.bottomMargin: 190
        width: 260
        height: rows.height + 16
        radius: 12
        color: "#B3050D1A"
        border.width: 2
        border.color: "#FFC531"
        opacity: rows.height > 0 ? 1 : 0  // not visible: a hidden list would build no rows

        Column {
            id: rows
            objectName: "content"
            x: 8
            y: 8
            width: parent.width - 16
            spacing: 4
        }
    }
}
