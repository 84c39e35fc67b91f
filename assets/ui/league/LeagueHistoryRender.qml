// One season of the history: two tabs, the season (its title line, the nine honours on their
// plates and thirteen lines of statistics, scrolling when the screen is short) and its cups.
import QtQuick
import "../controls"
import "../theme"

Item {
    id: root
    width: 680
    height: parent ? parent.height : 1000

    Item {
        objectName: "center"
        anchors.centerIn: parent
        width: 10
        height: 10
    }

    Card {
        objectName: "Panel"
        property string uiKind: "Item"
        anchors.fill: parent
        clip: true

        Item {
            id: tabs
            objectName: "top"
            anchors { top: parent.top; left: parent.left; right: parent.right }
            height: Theme.minTarget
            Row {
                anchors.fill: parent
                Tab { objectName: "btn1"; key: "historySeasonTab" }
                Tab { objectName: "btn2"; key: "historyCupsTab" }
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 2
                color: Theme.cardLine
            }
        }

        // ---- the season
        Flickable {
            id: season
            anchors { top: tabs.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
            contentWidth: width
            contentHeight: body.height + 24
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Column {
                id: body
                y: 12
                width: parent.width
                spacing: 12
                Column {
                    objectName: "honors"
                    width: parent.width
                    spacing: 12
                    Label {
                        objectName: "honoursCaption"
                        textKey: "historyHonours"
                        x: 24
                        width: parent.width - 48
                        height: 34
                        color: Theme.textQuiet
                        font.pixelSize: Theme.sizeTiny
                        font.weight: Font.Black
                        font.capitalization: Font.AllUppercase
                        font.letterSpacing: 2
                    }
                    Grid {
                        anchors.horizontalCenter: parent.horizontalCenter
                        columns: 5
                        spacing: 8
                        Honour { objectName: "a1" }
                        Honour { objectName: "a2" }
                        Honour { objectName: "a3" }
                        Honour { objectName: "a4" }
                        Honour { objectName: "a5" }
                        Honour { objectName: "a6" }
                        Honour { objectName: "a7" }
                        Honour { objectName: "a8" }
                        Honour { objectName: "a9" }
                    }
                }
                Column {
                    id: infoList
                    objectName: "infoList"
                    x: 16
                    width: parent.width - 32
                    spacing: 4
                    Item {
                        objectName: "title"
                        width: parent.width
                        height: 56
                        Label {
                            objectName: "Text"
                            textFormat: Text.PlainText
                            anchors.fill: parent
                            anchors.leftMargin: 8
                            anchors.rightMargin: 8
                            color: Theme.coins
                            font.pixelSize: Theme.sizeSmall
                            font.weight: Font.Black
                            font.capitalization: Font.AllUppercase
                        }
                        Rectangle {
                            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                            height: 3
                            color: Theme.coins
                            opacity: 0.6
                        }
                    }
                    Line { objectName: "row"; shade: 0 }
                    Line { objectName: "row"; shade: 1 }
                    Line { objectName: "row"; shade: 0 }
                    Line { objectName: "row"; shade: 1 }
                    Line { objectName: "row"; shade: 0 }
                    Line { objectName: "row"; shade: 1 }
                    Line { objectName: "row"; shade: 0 }
                    Line { objectName: "row"; shade: 1 }
                    Line { objectName: "row"; shade: 0 }
                    Line { objectName: "row"; shade: 1 }
                    Line { objectName: "row"; shade: 0 }
                    Line { objectName: "row"; shade: 1 }
                    Line { objectName: "row"; shade: 0 }
                }
            }
        }

        // ---- the season's cups
        Icon {
            objectName: "cupBg"
            source: "../../trophies/league.svg"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
            width: 300
            height: 300
            color: Qt.rgba(1, 1, 1, 0.06)
            visible: false
        }
        Flickable {
            objectName: "cups"
            anchors { top: tabs.bottom; topMargin: 16; bottom: parent.bottom; bottomMargin: 16
                      left: parent.left; right: parent.right; leftMargin: 16; rightMargin: 16 }
            contentWidth: width
            contentHeight: cupRows.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            visible: false
            Column {
                id: cupRows
                objectName: "content"
                width: parent.width
                spacing: 12
            }
        }
        Label {
            objectName: "noCup"
            textKey: "noCupHistory"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin - 40
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            fontSizeMode: Text.FixedSize
            color: Theme.textQuiet
            visible: false
        }
    }

    // A tab: its label, and a bar under it while it is the tab shown (then it takes no taps).
    component Tab: Pressable {
        id: tab
        property alias key: label.textKey
        width: parent.width / 2
        height: parent.height
        radius: 0
        Label {
            id: label
            objectName: "Text"
            anchors.fill: parent
            anchors.bottomMargin: 6
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Black
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 1
            color: Theme.textQuiet
        }
        Rectangle {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: parent.width * 0.6
            height: 7
            radius: 3
            color: Theme.coins
            visible: !tab.interactable
        }
    }

    // An honour on its plate; the game sets both pictures.
    component Honour: Pressable {
        width: 120
        height: 120
        radius: 24
        Icon {
            objectName: "plate"
            anchors.fill: parent
            fillMode: Image.Stretch
        }
        Icon {
            objectName: "Icon"
            anchors.centerIn: parent
            width: 84
            height: 84
        }
    }

    // One line of statistics on its stripe.
    component Line: Rectangle {
        property int shade: 0
        property string uiKind: "Item"
        width: parent.width
        height: text.implicitHeight + 16
        radius: 10
        color: shade ? Qt.rgba(1, 1, 1, 0.05) : "transparent"
        Label {
            id: text
            objectName: "Text"
            textFormat: Text.PlainText
            x: 12
            y: 8
            width: parent.width - 24
            font.pixelSize: Theme.sizeTiny + 2
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            fontSizeMode: Text.FixedSize
            elide: Text.ElideRight
        }
    }
}
