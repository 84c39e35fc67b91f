// The inbox: a heading, this season's mails as cards (newest first), a note when there are
// none, and the running and the next contract within reach of the thumb; back to the hub.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "MailView"
    anchors.fill: parent

    MouseArea {
        anchors.fill: parent
    }

    Item {
        id: panel
        objectName: "Panel"
        anchors.fill: parent
        readonly property int topBar: 116

        Title {
            id: head
            objectName: "titleTxt"
            textKey: "inboxTitle"
            anchors { top: parent.top; topMargin: panel.topBar + 24; left: parent.left; right: parent.right
                      leftMargin: Theme.margin + Theme.minTarget; rightMargin: Theme.margin + Theme.minTarget }
            height: Theme.minTarget
            horizontalAlignment: Text.AlignHCenter
            minimumPixelSize: 26
        }

        Item {
            objectName: "mask"
            anchors { top: head.bottom; topMargin: 20; bottom: btns.top; bottomMargin: 20
                      left: parent.left; right: parent.right; leftMargin: Theme.margin
                      rightMargin: Theme.margin }
            clip: true
            Flickable {
                objectName: "list"
                anchors.fill: parent
                contentWidth: width
                contentHeight: rows.height
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: rows
                    objectName: "content"
                    width: parent.width
                    spacing: Theme.gap
                }
            }
        }

        // The two contracts, side by side at the bottom.
        Row {
            id: btns
            objectName: "btns"
            anchors { bottom: parent.bottom; bottomMargin: 40; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.gap
            ContractButton { objectName: "myContractBtn"; textKey: "myContract" }
            ContractButton { objectName: "nextContractBtn"; textKey: "nextContract" }
        }
    }

    // Why the inbox is empty.
    Item {
        objectName: "mask"
        anchors.fill: parent
        Label {
            objectName: "noMailHint"
            textKey: "noMail"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin - 40
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            fontSizeMode: Text.FixedSize
            maximumLineCount: 3
            color: Theme.textQuiet
        }
    }

    IconButton {
        objectName: "backBtn"
        icon: "back"
        x: Theme.margin - 8
        y: 116 + 24
    }

    component ContractButton: SecondaryButton {
        width: (720 - 2 * Theme.margin - Theme.gap) / 2
    }
}
