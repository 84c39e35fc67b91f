// The round's results: the round's name in the header, every match of the round as a
// scoreboard row (crests, names, goals) on a card, and the continue button at the thumb.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "AllMatchResultView"
    anchors.fill: parent

    Backdrop {
        anchors.fill: parent
    }
    MouseArea {
        anchors.fill: parent  // the screens below take no taps
    }

    Item {
        id: top
        objectName: "top"
        anchors { top: parent.top; left: parent.left; right: parent.right; topMargin: 130 }
        height: 110
        Label {
            objectName: "caption"
            textKey: "roundResults"
            text: "Round results"
            anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Theme.margin; rightMargin: Theme.margin }
            height: 40
            horizontalAlignment: Text.AlignHCenter
            color: Theme.coins
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Black
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 2
        }
        Title {
            objectName: "Text"
            textFormat: Text.PlainText
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: Theme.margin; rightMargin: Theme.margin }
            height: 62
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.sizeHeading
        }
    }

    Card {
        objectName: "Panel"
        property string uiKind: "Item"
        anchors { top: top.bottom; topMargin: 16; bottom: bottom.top; bottomMargin: 16
                  horizontalCenter: parent.horizontalCenter }
        width: 660
        Flickable {
            objectName: "list"
            anchors.fill: parent
            anchors.margins: 14
            clip: true
            contentWidth: width
            contentHeight: rows.height
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: rows
                objectName: "content"
                width: parent.width
                spacing: 10
            }
        }
        Label {
            objectName: "empty"
            textKey: "noResults"
            text: "No match was played in this round."
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            opacity: rows.children.length === 0 ? 1 : 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.textQuiet
        }
    }

    Item {
        id: bottom
        objectName: "bottom"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.buttonHeight + (parent.height < 1100 ? 40 : 70)
        PrimaryButton {
            objectName: "continueBtn"
            textKey: "continueBtn"
            text: "Continue"
            width: 500
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        }
    }
}
