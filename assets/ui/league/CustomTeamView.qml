// The custom team: a card of six names (yours, the club's, two forwards, two midfielders) with
// the club's kit beside the club name, and reset, cancel and save at the bottom.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "CustomTeamView"
    anchors.fill: parent

    MouseArea {
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    Column {
        objectName: "Panel"
        anchors { verticalCenter: parent.verticalCenter; left: parent.left; right: parent.right
                  leftMargin: Theme.margin; rightMargin: Theme.margin }
        // The rows keep their heights; on a short (wide) screen the gaps between them close up
        // so that the title and the buttons stay on it.
        readonly property real rowsHeight: title.height + 4 * myNameCap.height
                                           + 5 * Theme.minTarget + kitBtn.height + btns.height
        spacing: Math.max(4, Math.min(12, (parent.height - 2 * Theme.gap - rowsHeight) / 13))

        Title {
            id: title
            objectName: "title"
            textKey: "customTeam"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
        }
        Label { id: myNameCap; objectName: "myNameCap"; textKey: "yourName"; width: parent.width; height: 36
                color: Theme.textQuiet; font.pixelSize: Theme.sizeSmall }
        TextField { objectName: "myNameTxt"; width: parent.width }
        Label { objectName: "teamNameCap"; textKey: "clubName"; width: parent.width; height: 36
                color: Theme.textQuiet; font.pixelSize: Theme.sizeSmall }
        Row {
            width: parent.width
            spacing: Theme.gap
            TextField { objectName: "teamNameTxt"; width: parent.width - 120 - Theme.gap }
            Pressable {
                id: kitBtn
                objectName: "kitBtn"
                width: 120
                height: 120
                radius: Theme.radiusCard
                anchors.verticalCenter: parent.verticalCenter
                Rectangle { anchors.fill: parent; radius: parent.radius; color: Theme.cardRaised
                            border.width: 2; border.color: Theme.action }
                Icon { objectName: "kitIcon"; anchors.fill: parent; anchors.margins: 12 }
            }
        }
        Label { objectName: "forwardsCap"; textKey: "forwards"; width: parent.width; height: 36
                color: Theme.textQuiet; font.pixelSize: Theme.sizeSmall }
        TextField { objectName: "f1"; width: parent.width }
        TextField { objectName: "f2"; width: parent.width }
        Label { objectName: "midfieldersCap"; textKey: "midfielders"; width: parent.width
                height: 36; color: Theme.textQuiet; font.pixelSize: Theme.sizeSmall }
        TextField { objectName: "m1"; width: parent.width }
        TextField { objectName: "m2"; width: parent.width }
        Item { width: 1; height: parent.spacing }
        Row {
            id: btns
            objectName: "btns"
            width: parent.width
            spacing: Theme.gap
            IconButton { objectName: "cancelBtn"; icon: "back"
                         anchors.verticalCenter: parent.verticalCenter }
            SecondaryButton { objectName: "resetBtn"; textKey: "resetNames"
                              width: (parent.width - Theme.minTarget - 2 * Theme.gap) * 0.4 }
            PrimaryButton { objectName: "okBtn"; textKey: "ok"
                            width: (parent.width - Theme.minTarget - 2 * Theme.gap) * 0.6 }
        }
    }
}
