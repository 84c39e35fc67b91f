// A club (with its crest) or a league by its name; a national team with its flag, a check mark
// once chosen.
import QtQuick
import "../controls"
import "../theme"

ListRow {
    id: root
    objectName: "TextRender"

    // A crest, or a flag stretched to its frame for a national team.
    Icon {
        id: flag
        objectName: "icon"
        property bool flag: false
        anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
        width: 64
        height: flag ? 46 : 64
        fillMode: flag ? Image.Stretch : Image.PreserveAspectFit
    }
    Label {
        objectName: "Text"
        textFormat: Text.PlainText
        anchors { left: flag.visible ? flag.right : parent.left; leftMargin: 20
                  right: mark.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
        font.weight: Font.Bold
    }
    Rectangle {
        id: mark
        objectName: "selected"
        property string uiKind: "Image"
        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
        width: 40
        height: 40
        radius: 20
        color: Theme.action
        Icon {
            source: Qt.resolvedUrl("../../icons/check.svg")
            anchors.centerIn: parent
            width: 26
            height: 26
            color: Theme.textOnAction
        }
    }
}
