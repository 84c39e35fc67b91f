// A league by its name in a schedule's list.
import QtQuick
import "../controls"
import "../theme"

ListRow {
    objectName: "LeagueRender"

    Label {
        objectName: "Text"
        textFormat: Text.PlainText
        anchors { left: parent.left; leftMargin: 24; right: parent.right; rightMargin: 24
                  verticalCenter: parent.verticalCenter }
        font.weight: Font.Bold
    }
}
