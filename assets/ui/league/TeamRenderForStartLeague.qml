// A club in a schedule's list: crest and name; the selected one glows behind.
import QtQuick
import "../controls"
import "../theme"

ListRow {
    id: root
    objectName: "TeamRenderForStartLeague"

    Rectangle {
        objectName: "bg"
        property string uiKind: "Image"
        anchors.fill: parent
        radius: root.radius
        color: Theme.playerRow
        border.width: 2
        border.color: Theme.won
        visible: false
    }
    Icon {
        id: crest
        objectName: "crest"
        anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
        width: 64
        height: 64
    }
    Label {
        objectName: "Text"
        textFormat: Text.PlainText
        anchors { left: crest.right; leftMargin: 18; right: parent.right; rightMargin: 20
                  verticalCenter: parent.verticalCenter }
        font.weight: Font.Bold
    }
}
