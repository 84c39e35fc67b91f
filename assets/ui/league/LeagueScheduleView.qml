// The fixtures of one club of a league, under the competition screen's schedule tab.
import QtQuick

ScheduleBoard {
    objectName: "LeagueScheduleView"
}
