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
    local src, none = run.input[1], NONE
    for k = 1, #run.param do
      local n = Period(run.param[k])
      local m = n - 1
      local out = run.out[run.keys[k]]
      local gains, losses = WorkColumn(run, "gain" .. k), WorkColumn(run, "loss" .. k)
      local i = first
      while i <= last and i <= n do
        gains[i], losses[i], out[i] = 0, 0, none
        i = i + 1
      end
      local gain, loss = 0, 0
      if i <= last and i == n + 1 then
        for j = 2, i do
          local change = src[j] - src[j - 1]
          if change > 0 then gain = gain + change else loss = loss - change end
        end
        gain, loss = gain / n, loss / n
        gains[i], losses[i] = gain, loss
        if gain + loss == 0 then out[i] = 50 else out[i] = 100 * gain / (gain + loss) end
        i = i + 1
      elseif i <= last then
        gain, loss = gains[i - 1], losses[i - 1]
      end
      for j = i, last do
        local change = src[j] - src[j - 1]
        local up, down = 0, 0
        if change > 0 then up = change else down = -change end
        gain = (gain * m + up) / n
        loss = (loss * m + down) / n
        gains[j], losses[j] = gain, loss
        if gain + loss == 0 then out[j] = 50 else out[j] = 100 * gain / (gain + loss) end
      end
    end
  end,
})

function RSIIndex(rows, priceKey, periods)
  return IndexRows("RSI", rows, {priceKey}, periods)
end
