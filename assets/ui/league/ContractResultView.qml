// The season's contract review under the top bar: the club, the targets of the contract each
// with its mark popping in (a tick or a cross), the award counting down with every miss, the
// verdict on a banner and the one action, continue, at the bottom within reach of the thumb.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "ContractResultView"
    anchors.fill: parent

    Backdrop {
        anchors.fill: parent
    }
    MouseArea {
        anchors.fill: parent  // the screens below take no taps
    }

    Item {
        id: panel
        objectName: "Panel"
        anchors.fill: parent
        readonly property bool compact: height < 1100
        readonly property int contentWidth: Math.min(width - 2 * Theme.margin, 660)
        readonly property int rowHeight: compact ? 50 : 66
        readonly property real spare: Math.max(0, height - 1280)

        Column {
            id: head
            // A tall screen's spare height goes partly above the heading, so the review stands
            // nearer the verdict and the button rather than over a gap.
            anchors { top: parent.top; topMargin: (panel.compact ? 126 : 150) + panel.spare * 0.4
                      horizontalCenter: parent.horizontalCenter }
            width: panel.contentWidth
            spacing: 0
            Label {
                objectName: "caption"
                textKey: "contractResultTitle"
                width: parent.width
                height: 38
                horizontalAlignment: Text.AlignHCenter
                color: Theme.coins
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.Black
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 2
            }
            Title {
                objectName: "top"
                textFormat: Text.PlainText
                width: parent.width
                height: panel.compact ? 54 : 64
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeHeading
                minimumPixelSize: 22
            }
        }

        Card {
            id: targets
            objectName: "expection"
            anchors { top: head.bottom; topMargin: panel.compact ? 6 : 16
                      horizontalCenter: parent.horizontalCenter }
            width: panel.contentWidth
            height: rows.height + (panel.compact ? 16 : 28)
            Column {
                id: rows
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 40
                TargetRow { objectName: "teamOrder"; icon: "table" }
                TargetRow { objectName: "goalNum"; icon: "goal" }
                TargetRow { objectName: "assistNum"; icon: "assist" }
                TargetRow { objectName: "goalRatio"; icon: "target" }
                TargetRow { objectName: "passRatio"; icon: "pass" }
                TargetRow { objectName: "cupOrder"; icon: "shield" }
            }
        }

        Label {
            id: hint
            objectName: "hint"
            textKey: "contractResultHint"
            anchors { top: targets.bottom; topMargin: 6; horizontalCenter: parent.horizontalCenter }
            width: panel.contentWidth
            height: 36
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textQuiet
            font.pixelSize: Theme.sizeTiny
        }

        // The award still due, counting down as targets are missed.
        Item {
            objectName: "award"
            anchors { top: hint.bottom; topMargin: 4; horizontalCenter: parent.horizontalCenter }
            width: panel.contentWidth
            height: panel.compact ? 72 : 88
            Rectangle {
                objectName: "Panel"
                property string uiKind: "Item"
                anchors.fill: parent
                radius: height / 2
                color: Qt.rgba(1, 0.77, 0.19, 0.14)
                border.width: 2
                border.color: Qt.rgba(1, 0.77, 0.19, 0.6)
                Label {
                    objectName: "awardTxt"
                    textKey: "finalAward"
                    anchors { left: parent.left; leftMargin: 30; right: coin.left; rightMargin: 12
                              verticalCenter: parent.verticalCenter }
                    height: 44
                    color: Theme.coins
                    font.pixelSize: Theme.sizeSmall
                    font.weight: Font.Bold
                    font.capitalization: Font.AllUppercase
                }
                Row {
                    id: coin
                    objectName: "coin"
                    anchors { right: gem.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    spacing: 10
                    Icon {
                        source: "../../icons/coin.svg"
                        width: 44
                        height: 44
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Label {
                        objectName: "Text"
                        width: 150
                        height: 56
                        color: Theme.coins
                        font.pixelSize: Theme.sizeHeading
                        font.weight: Font.Black
                    }
                }
                Icon {
                    id: gem
                    objectName: "gem"
                    source: "../../icons/gem.svg"
                    anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter }
                    width: visible ? 40 : 0
                    height: 40
                }
            }
        }

        // The verdict: every target met, or some missed.
        Item {
            objectName: "status"
            anchors { bottom: bottom.top; bottomMargin: panel.compact ? 8 : 24
                      horizontalCenter: parent.horizontalCenter }
            width: Math.min(panel.contentWidth, 560)
            height: panel.compact ? 90 : 116
            Icon {
                objectName: "bg"
                anchors.fill: parent
                fillMode: Image.Stretch
            }
            Label {
                objectName: "Text"
                anchors { fill: parent; leftMargin: parent.width * 0.22; rightMargin: 28
                          topMargin: 6; bottomMargin: parent.height * 0.16 }
                horizontalAlignment: Text.AlignHCenter
                style: Text.Outline
                styleColor: "#0B1B33"
                font.pixelSize: Theme.sizeBody
                font.weight: Font.Black
                font.capitalization: Font.AllUppercase
            }
        }

        Item {
            id: bottom
            objectName: "bottom"
            anchors { bottom: parent.bottom; bottomMargin: Theme.margin
                      horizontalCenter: parent.horizontalCenter }
            width: panel.contentWidth
            height: Theme.buttonHeight
            PrimaryButton {
                objectName: "continueBtn"
                textKey: "continue"
                anchors.fill: parent
            }
        }
    }

    // One target: its icon and line, and the mark of the verdict at the right.
    component TargetRow: Item {
        id: row
        property string icon
        width: parent.width
        height: panel.rowHeight
        Icon {
            source: "../../icons/" + row.icon + ".svg"
            anchors.verticalCenter: parent.verticalCenter
            width: 34
            height: 34
            color: Theme.textQuiet
        }
        Label {
            objectName: "Text"
            anchors { left: parent.left; leftMargin: 52; right: marks.left; rightMargin: 12
                      verticalCenter: parent.verticalCenter }
            height: 44
            font.pixelSize: panel.compact ? Theme.sizeSmall : Theme.sizeBody
        }
        Item {
            id: marks
            objectName: "result"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 52
            height: 52
            Icon {
                objectName: "done"
                source: "../../contract/done.svg"
                anchors.fill: parent
            }
            Icon {
                objectName: "undone"
                source: "../../contract/undone.svg"
                anchors.fill: parent
            }
        }
    }
}
