// One event: its name and the time left, both teams facing each other (flag or crest, name and
// stars) around the score of a won event, what a win pays, and a button for each side with its
// gem price. A won event shows a marker where the buttons were.
import QtQuick
import "../controls"
import "../theme"

Rectangle {
    id: root
    objectName: "EventRender"
    property string uiKind: "Item"
    width: parent ? parent.width : 656
    height: 420
    radius: Theme.radiusCard
    color: Theme.card
    border.width: 2
    border.color: Theme.cardLine

    // ---- name and countdown
    Label {
        id: title
        objectName: "titleTxt"
        textFormat: Text.PlainText
        anchors { left: parent.left; leftMargin: 24; right: time.left; rightMargin: 12; top: parent.top; topMargin: 14 }
        height: 44
        font.pixelSize: Theme.sizeBody
        font.weight: Font.Black
        font.capitalization: Font.AllUppercase
    }
    Row {
        id: time
        objectName: "time"
        anchors { right: parent.right; rightMargin: 20; verticalCenter: title.verticalCenter }
        spacing: 6
        Icon {
            source: Qt.resolvedUrl("../../icons/clock_wait.svg")
            color: Theme.textQuiet
            width: 28
            height: 28
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            objectName: "timeTxt"
            textFormat: Text.PlainText
            width: Math.min(implicitWidth, root.width * 0.45)
            height: 40
            color: Theme.textQuiet
            font.pixelSize: Theme.sizeTiny
            font.weight: Font.Bold
        }
    }

    // ---- the two teams
    Item {
        id: match
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 66; leftMargin: 16; rightMargin: 16 }
        height: 176
        Side { objectName: "team1"; anchors.left: parent.left }
        Side { objectName: "team2"; anchors.right: parent.right }
        Rectangle {
            anchors.centerIn: parent
            width: 124
            height: 64
            radius: 14
            color: "#081428"
            border.width: 2
            border.color: Qt.rgba(1, 1, 1, 0.12)
            Label {
                objectName: "pointTxt"
                textFormat: Text.PlainText
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.Black
            }
        }
    }

    // ---- what a win pays
    Row {
        id: reward
        objectName: "reward"
        anchors { horizontalCenter: parent.horizontalCenter; top: match.bottom; topMargin: 4 }
        height: 44
        spacing: 14
        Icon {
            source: Qt.resolvedUrl("../../icons/coin.svg")
            width: 32
            height: 32
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            objectName: "awardTxt"
            textFormat: Text.PlainText
            height: 44
            color: Theme.coins
            font.weight: Font.Black
        }
        Item { width: 18; height: 1 }
        Rectangle {
            objectName: "expTag"
            width: 64
            height: 34
            radius: 10
            color: Qt.rgba(0.18, 0.84, 0.45, 0.18)
            border.width: 2
            border.color: Theme.action
            anchors.verticalCenter: parent.verticalCenter
            Label {
                objectName: "Text"
                textKey: "rewardExp"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                color: Theme.action
                font.pixelSize: Theme.sizeTiny - 2
                font.weight: Font.Black
            }
        }
        Label {
            objectName: "expTxt"
            textFormat: Text.PlainText
            height: 44
            color: Theme.action
            font.weight: Font.Black
        }
    }

    // ---- play for either side
    Row {
        objectName: "btnsObj"
        property string uiKind: "Item"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
        height: Theme.buttonHeight
        spacing: Theme.gap
        PlayButton { objectName: "btn1" }
        PlayButton { objectName: "btn2" }
    }
    // ---- won: the marker in place of the buttons
    Rectangle {
        objectName: "doneObj"
        property string uiKind: "Item"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
        height: Theme.buttonHeight
        radius: Theme.radiusButton
        color: Qt.rgba(0.18, 0.84, 0.45, 0.16)
        border.width: 2
        border.color: Theme.won
        Row {
            objectName: "mark"
            anchors.centerIn: parent
            spacing: 12
            Icon {
                source: Qt.resolvedUrl("../../icons/check.svg")
                color: Theme.won
                width: 40
                height: 40
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                objectName: "Text"
                textKey: "eventWon"
                width: Math.min(implicitWidth, root.width - 140)
                height: 48
                color: Theme.won
                font.weight: Font.Black
                font.capitalization: Font.AllUppercase
            }
        }
    }

    component Side: Item {
        width: (match.width - 140) / 2
        height: match.height
        Item {
            id: badge
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
            width: 96
            height: 72
            Icon {
                objectName: "flag"
                anchors.centerIn: parent
                width: 96
                height: 64
                fillMode: Image.PreserveAspectFit
            }
            Icon {
                objectName: "crest"
                anchors.centerIn: parent
                width: 72
                height: 72
            }
        }
        Label {
            objectName: "name"
            textFormat: Text.PlainText
            anchors { left: parent.left; right: parent.right; top: badge.bottom; topMargin: 6 }
            height: 64
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Bold
        }
        Row {
            objectName: "stars"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: 2
            Repeater {
                model: 5
                Icon {
                    objectName: "s" + index
                    width: 24
                    height: 24
                }
            }
        }
    }

    component PlayButton: Pressable {
        id: play
        width: (parent.width - Theme.gap) / 2
        height: parent.height
        Rectangle {
            anchors.fill: parent
            radius: play.radius
            color: play.interactable ? Theme.action : Theme.disabled
        }
        Label {
            objectName: "Text"
            textFormat: Text.PlainText
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 8; leftMargin: 14; rightMargin: 14 }
            height: 48
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnAction
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Black
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
            spacing: 6
            Icon {
                source: Qt.resolvedUrl("../../icons/gem.svg")
                width: 28
                height: 28
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                objectName: "cost"
                textFormat: Text.PlainText
                height: 36
                color: Theme.textOnAction
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.Black
            }
        }
    }
}
