-- MAVOL: simple moving averages of the volume, one line per period.
--   MAVOLIndex(rows, volumeKey, periods)  ->  rows with "MAVOL" .. period for each period
-- The first n - 1 bars of a period n have no value.
Indicator("MAVOL", MovingAverageLines("MAVOL"))

function MAVOLIndex(rows, volumeKey, periods)
  return IndexRows("MAVOL", rows, {volumeKey}, periods)
end
