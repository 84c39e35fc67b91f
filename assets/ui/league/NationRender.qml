// One nation of the nation chooser: its flag above its name on a card tile; the tile lights up
// green once chosen.
import QtQuick
import "../controls"
import "../theme"

Pressable {
    id: root
    objectName: "NationRender"
    property bool chosen: false
    width: parent ? (parent.width - Theme.gap) / 2 : 300
    height: 176
    radius: 18

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.down ? Theme.playerRow : Theme.cardRaised
        border.width: 2
        border.color: root.down ? Theme.action : Qt.rgba(1, 1, 1, 0.08)
    }
    Rectangle {
        id: flagFrame
        anchors { top: parent.top; topMargin: 20; horizontalCenter: parent.horizontalCenter }
        width: 120
        height: 90
        radius: 8
        color: Qt.rgba(1, 1, 1, 0.18)
        Icon {
            objectName: "icon"
            anchors.fill: parent
            anchors.margins: 3
            fillMode: Image.Stretch
        }
    }
    Label {
        objectName: "Text"
        textFormat: Text.PlainText
        anchors { top: flagFrame.bottom; topMargin: 10; left: parent.left; right: parent.right
                  leftMargin: 12; rightMargin: 12; bottom: parent.bottom; bottomMargin: 10 }
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.sizeSmall + 2
        font.weight: Font.Bold
    }
}
