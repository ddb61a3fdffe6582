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
      local length, m = n + 0.0, n - 1.0   -- the arithmetic stays in floats
      local out = run.out[run.keys[k]]
      local gains, losses = WorkColumn(run, "gain" .. k), WorkColumn(run, "loss" .. k)
      local i = first
      while i <= last and i <= n do
        gains[i] = 0
        losses[i] = 0
        out[i] = none
        i = i + 1
      end
      if i <= last then
        local gain, loss = 0.0, 0.0
        if i == n + 1 then
          for j = 2, i do
            local change = src[j] - src[j - 1]
            if change > 0.0 then gain = gain + change else loss = loss - change end
          end
          gain, loss = gain / length, loss / length
          gains[i] = gain
          losses[i] = loss
          if gain + loss == 0.0 then out[i] = 50.0 else out[i] = 100.0 * gain / (gain + loss) end
          i = i + 1
        else
          gain, loss = gains[i - 1], losses[i - 1]
        end
        local previous = src[i - 1]
        for j = i, last do
          local x = src[j]
          local change = x - previous
          previous = x
          if change > 0.0 then
            gain = (gain * m + change) / length
            loss = loss * m / length
          else
            gain = gain * m / length
            loss = (loss * m - change) / length
          end
          gains[j] = gain
          losses[j] = loss
          local total = gain + loss
          if total == 0.0 then out[j] = 50.0 else out[j] = 100.0 * gain / total end
        end
      end
    end
  end,
})

function RSIIndex(rows, priceKey, periods)
  return IndexRows("RSI", rows, {priceKey}, periods)
end
