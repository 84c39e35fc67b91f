// The match screen's development buttons, built into its "debugSkip" slot in development runs.
import QtQuick
import "../controls"
import "../theme"

DebugStrip {
    objectName: "buttons"
    anchors.fill: parent
    DebugButton { objectName: "skipWin"; text: "Win"; tint: Theme.won }
    DebugButton { objectName: "skipLose"; text: "Lose"; tint: Theme.lost }
    DebugButton { objectName: "skipDraw"; text: "Draw" }
    DebugButton { objectName: "skipToLastMinutes"; text: "To 90'"; icon: "clock_wait" }
}
