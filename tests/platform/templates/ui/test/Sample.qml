// A screen built only from the shared controls, to check them by eye and by test.
import QtQuick
import "../../../../../assets/ui/controls"
import "../../../../../assets/ui/theme"

Item {
    anchors.fill: parent

    Item {
        objectName: "Panel"
        anchors.fill: parent

        Row {
            objectName: "top"
            x: Theme.margin
            y: 28
            spacing: 12
            IconButton { objectName: "backBtn"; icon: "back" }
            CurrencyChip { objectName: "coins"; currency: "coins"; amount: "12,450" }
            CurrencyChip { objectName: "gems"; currency: "gems"; amount: "86" }
            CurrencyChip { objectName: "energy"; currency: "energy"; amount: "5/5"; showAdd: false }
        }

        RaisedCard {
            objectName: "nextMatch"
            x: Theme.margin
            y: 140
            width: parent.width - 2 * Theme.margin
            height: 230
            Title {
                objectName: "timeTxt"
                text: "League · Round 12"
                anchors { top: parent.top; topMargin: 20; horizontalCenter: parent.horizontalCenter }
                font.pixelSize: Theme.sizeSmall
                color: Theme.textQuiet
            }
            Title {
                objectName: "team1Txt"
                text: "Porto Alegre FC"
                width: 250
                horizontalAlignment: Text.AlignHCenter
                anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                font.pixelSize: Theme.sizeBody
            }
            Title {
                text: "VS"
                anchors.centerIn: parent
                color: Theme.action
                font.pixelSize: Theme.sizeTitle
            }
            Title {
                objectName: "team2Txt"
                text: "Real Cantabria"
                width: 250
                horizontalAlignment: Text.AlignHCenter
                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                font.pixelSize: Theme.sizeBody
            }
            RadialFill {
                objectName: "timer"
                fillAmount: 0.65
                width: 56
                height: 56
                anchors { bottom: parent.bottom; bottomMargin: 16; horizontalCenter: parent.horizontalCenter }
            }
        }

        TabBar {
            objectName: "tabs"
            x: Theme.margin
            y: 394
            width: parent.width - 2 * Theme.margin
            TabButton { objectName: "tableTab"; text: "Table"; checked: true }
            TabButton { objectName: "scorersTab"; text: "Scorers" }
            TabButton { objectName: "cupTab"; text: "Cup" }
        }

        ScrollList {
            objectName: "list"
            x: Theme.margin
            y: 500
            width: parent.width - 2 * Theme.margin
            height: 400
            emptyText: "No matches played yet"
        }

        Column {
            objectName: "stats"
            x: Theme.margin
            y: 920
            width: parent.width - 2 * Theme.margin
            spacing: 4
            StatBar { objectName: "shooting"; label: "Shooting"; figure: "74"; value: 0.74 }
            Row {
                spacing: 24
                Slider { objectName: "volume"; value: 0.6; width: 420 }
                Toggle { objectName: "music"; checked: true }
            }
        }

        Item {
            objectName: "hint"
            visible: false
        }
        Text {
            objectName: "rich"
            textFormat: Text.RichText
            text: ""
            y: -400
        }
        TextField {
            objectName: "name"
            y: -400
            placeholder: "Your name"
            maxLength: 12
        }

        Row {
            objectName: "btns"
            anchors { bottom: parent.bottom; bottomMargin: 40; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.gap
            SecondaryButton { objectName: "shopBtn"; text: "Shop"; width: 240 }
            PrimaryButton { objectName: "okBtn"; text: "Next match"; width: 380 }
        }
        PageIndicator {
            objectName: "pages"
            count: 4
            currentIndex: 1
            anchors { bottom: parent.bottom; bottomMargin: 8; horizontalCenter: parent.horizontalCenter }
        }
    }
}
