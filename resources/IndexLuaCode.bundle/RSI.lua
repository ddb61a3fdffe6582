-- RSI: Wilder's relative strength index, one line per period.
--   RSIIndex(rows, priceKey, periods)  ->  rows with "RSI" .. period for each period
-- The change of a bar is its price minus the price of the bar before; gains are the
-- positive changes, losses the negated negative ones. Over n bars the first average gain
-- and loss are the plain means of the first n changes (bars 2 .. n + 1); after that each
-- bar smooths them as average = (average' * (n - 1) + current) / n.
-- RSI = 100 * gain / (gain + loss), 50 while both are zero. The first n bars have no value.
Indicator("RSI", {
  inputs = 1,
  keys = function(periods) return PeriodKeys("RSI", periods) end,
  compute = function(run, first, last)
    local up, down = WorkColumn(run, "up"), WorkColumn(run, "down")
    Changes(run.input[1], up, down, first, last)
    for k = 1, #run.param do
      local n = Period(run.param[k])
      local gains, losses = WorkColumn(run, "gain" .. k), WorkColumn(run, "loss" .. k)
      Smooth(up, n, gains, first, last, n + 1)
      Smooth(down, n, losses, first, last, n + 1)
      Ratio(gains, losses, 100.0, 50.0, run.out[run.keys[k]], first, last)
    end
  end,
})

function RSIIndex(rows, priceKey, periods)
  return IndexRows("RSI", rows, {priceKey}, periods)
end
