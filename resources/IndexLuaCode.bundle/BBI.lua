-- BBI (bull and bear index): the mean of the simple moving averages of the price over the
-- given periods (classically 3, 6, 12 and 24).
--   BBIIndex(rows, priceKey, periods)  ->  rows with "bbi"
-- A bar has a value once every average has one, that is from the longest period on.
Indicator("BBI", {
  inputs = 1,
  keys = function() return {"bbi"} end,
  compute = function(run, first, last)
    local periods, totals = run.param, WorkColumn(run, "totals")
    RunningTotals(run.input[1], totals, first, last)
    local averages = {}
    for k = 1, #periods do
      local average = WorkColumn(run, "ma" .. k)
      MovingAverage(totals, Period(periods[k]), average, first, last)
      averages[k] = average
    end
    Mean(run.out.bbi, first, last, averages)
  end,
})

function BBIIndex(rows, priceKey, periods)
  return IndexRows("BBI", rows, {priceKey}, periods)
end
