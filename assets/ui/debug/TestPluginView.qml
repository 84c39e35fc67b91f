// The game-services panel: what the calls answered, newest last, above a button for each call.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "TestPluginView"
    anchors.fill: parent

    Backdrop {
        anchors.fill: parent
    }
    Card {
        anchors { top: parent.top; left: parent.left; right: parent.right; bottom: btns.top
                  margins: Theme.margin }
        clip: true
        Label {
            objectName: "txt"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                      margins: Theme.gap }
            wrapMode: Text.WordWrap
            fontSizeMode: Text.FixedSize
            elide: Text.ElideNone
            verticalAlignment: Text.AlignBottom
        }
    }
    Column {
        id: btns
        objectName: "btns"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter
                  bottomMargin: Theme.margin }
        spacing: Theme.gap
        SecondaryButton { objectName: "loginToGP"; text: "loginToGP"; width: 480 }
        SecondaryButton { objectName: "submitScore"; text: "submitScore"; width: 480 }
        SecondaryButton { objectName: "unlockAchive"; text: "unlockAchive"; width: 480 }
        SecondaryButton { objectName: "showAchive"; text: "showAchive"; width: 480 }
        SecondaryButton { objectName: "getReplays"; text: "getReplays"; width: 480 }
    }
}
