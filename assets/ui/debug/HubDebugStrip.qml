// The career hub's development buttons, built into the hub's "debug" slot in the runs that
// show them.
import QtQuick
import "../controls"
import "../theme"

DebugStrip {
    objectName: "buttons"
    anchors.fill: parent
    DebugButton { objectName: "debugSkipMarch"; text: "Week" }
    DebugButton { objectName: "debugSkipAllMarch"; text: "Season" }
    DebugButton { objectName: "debugAddCoin"; text: "+100"; icon: "coin"; tint: Theme.coins }
    DebugButton { objectName: "onAddExp"; text: "+500 xp"; tint: Theme.action }
    DebugButton { objectName: "onAddGem"; text: "+100"; icon: "gem"; tint: Theme.gems }
    DebugButton { objectName: "onAddEnergy"; text: "-1"; icon: "energy"; tint: Theme.energy }
}
