// One scorer of the highlights: the team's crest, then the team and the player's goals and
// assists; the user's own row is lit green.
import QtQuick
import "../controls"
import "../theme"

Item {
    id: root
    objectName: "PlayerHighLightsRender"
    property bool mine: false
    width: parent ? parent.width : 560
    height: 72

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: root.mine ? Theme.playerRow : Qt.rgba(0, 0, 0, 0.18)
        border.width: root.mine ? 2 : 0
        border.color: Theme.action
    }
    Icon {
        id: crest
        objectName: "crest"
        width: 48
        height: 48
        anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
        fillMode: Image.PreserveAspectFit
    }
    Icon {
        objectName: "icon"
        source: "../../icons/goal.svg"
        width: 40
        height: 40
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
    }
    Label {
        objectName: "Text"
        textFormat: Text.PlainText
        anchors { left: crest.right; leftMargin: 14; right: parent.right; rightMargin: 14 }
        height: parent.height
        font.pixelSize: Theme.sizeSmall
        font.weight: Font.Bold
    }
}
