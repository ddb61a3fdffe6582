-- ATR: Wilder's average true range.
--   ATRIndex(rows, lowKey, highKey, closeKey, n)  ->  rows with "tr", "atr"
-- The true range of a bar is the largest of high - low, |high - previous close| and
-- |low - previous close| (high - low for the first bar). The first average is the mean of
-- the first n true ranges, then atr = (atr' * (n - 1) + tr) / n. The first n - 1 bars have
-- no atr.
Indicator("ATR", {
  inputs = 3,
  keys = function() return {"tr", "atr"} end,
  compute = function(run, first, last)
    local low, high, close = run.input[1], run.input[2], run.input[3]
    local n = Period(run.param)
    local tr, atr = run.out.tr, run.out.atr
    local abs = math.abs
    for i = first, last do
      local range = high[i] - low[i]
      if i > 1 then
        local c = close[i - 1]
        local up, down = abs(high[i] - c), abs(low[i] - c)
        if up > range then range = up end
        if down > range then range = down end
      end
      tr[i] = range
      if i < n then
        atr[i] = NONE
      elseif i == n then
        local total = 0
        for j = 1, n do total = total + tr[j] end
        atr[i] = total / n
      else
        atr[i] = (atr[i - 1] * (n - 1) + range) / n
      end
    end
  end,
})

function ATRIndex(rows, lowKey, highKey, closeKey, n)
  return IndexRows("ATR", rows, {lowKey, highKey, closeKey}, n)
end
