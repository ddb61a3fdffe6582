-- MAVOL: simple moving averages of the volume, one line per period.
--   MAVOLIndex(rows, volumeKey, periods)  ->  rows with "MAVOL" .. period for each period
-- The first n - 1 bars of a period n have no value.
Indicator("MAVOL", {
  inputs = 1,
  keys = function(periods) return PeriodKeys("MAVOL", periods) end,
  compute = function(run, first, last)
    local src = run.input[1]
    for k = 1, #run.param do
      MovingAverage(src, Period(run.param[k]), run.out[run.keys[k]], WorkColumn(run, k), first, last)
    end
  end,
})

function MAVOLIndex(rows, volumeKey, periods)
  return IndexRows("MAVOL", rows, {volumeKey}, periods)
end
