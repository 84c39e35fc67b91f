// One row of a table or list. Rows alternate in shade by their order; the player's own row is
// lit green with a bar at its edge. Simple rows fill rank, title and value; others put their
// own content inside.
import QtQuick
import "../theme"

Pressable {
    id: root
    property int order: 0
    property bool highlighted: false
    property string rank: ""
    property string title: ""
    property string value: ""
    default property alias content: slot.data
    width: parent ? parent.width : 640
    height: Theme.rowHeight
    radius: 14
    scale: 1  // rows darken when pressed but keep their size, so lists do not jitter

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.highlighted ? Theme.playerRow : (root.order % 2 ? Theme.cardRaised : Theme.card)
        border.width: root.highlighted ? 2 : 0
        border.color: Qt.rgba(0.18, 0.84, 0.45, 0.6)
    }
    Rectangle {
        visible: root.highlighted
        width: 8
        radius: 4
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 12 }
        color: Theme.won
    }
    Label {
        id: rankLabel
        visible: root.rank !== ""
        text: root.rank
        width: 64
        anchors { left: parent.left; leftMargin: 28; verticalCenter: parent.verticalCenter }
        horizontalAlignment: Text.AlignHCenter
        font.weight: Font.Black
        color: root.highlighted ? Theme.won : Theme.textQuiet
    }
    Label {
        visible: root.title !== ""
        text: root.title
        anchors {
            left: rankLabel.visible ? rankLabel.right : parent.left
            leftMargin: rankLabel.visible ? 16 : 32
            right: valueLabel.left
            rightMargin: 16
            verticalCenter: parent.verticalCenter
        }
        font.weight: root.highlighted ? Font.Bold : Font.Medium
    }
    Label {
        id: valueLabel
        visible: root.value !== ""
        text: root.value
        anchors { right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter }
        font.weight: Font.Black
        horizontalAlignment: Text.AlignRight
    }
    Item {
        id: slot
        anchors.fill: parent
    }
}
