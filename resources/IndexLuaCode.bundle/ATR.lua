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
    local tr = run.out.tr
    TrueRange(high, low, close, tr, first, last)
    local n = Period(run.param)
    Smooth(tr, n, run.out.atr, first, last, n)
  end,
})

function ATRIndex(rows, lowKey, highKey, closeKey, n)
  return IndexRows("ATR", rows, {lowKey, highKey, closeKey}, n)
end
