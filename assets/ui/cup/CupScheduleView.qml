// The matches of one team of a cup, under the competition screen's schedule tab.
import QtQuick
import "../league"

ScheduleBoard {
    objectName: "CupScheduleView"
}
