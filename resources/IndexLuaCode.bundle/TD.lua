-- TD: the setup count of TD Sequential with its signals.
--   TDIndex(rows, lowKey, closeKey, highKey, length)  ->  rows with "dir", "arrow"
-- A bar whose close is above the close four bars earlier continues an up count (dir 1, 2,
-- ...), one below it a down count (-1, -2, ...); a bar that is neither, and the first four
-- bars, have dir 0. A count that reaches the setup length (9) is complete and the next bar
-- in the same direction starts again at 1. A complete down count is perfected when the
-- lower of the lows of its last two bars is at or below the lower of the lows of the two
-- bars before them: it gives a buying signal (arrow 1) on its last bar. A complete up count
-- perfected the same way with the highs gives a selling signal (arrow -1). Other bars have
-- arrow 0.
Indicator("TD", {
  inputs = 3,
  keys = function() return {"dir", "arrow"} end,
  compute = function(run, first, last)
    local low, close, high = run.input[1], WorkTable(run, "close"), run.input[3]
    local length = Period(run.param)
    local dir, arrow = WorkTable(run, "dir"), WorkTable(run, "arrow")
    -- The counts read the closes four bars back and their own count of the bar before.
    local from = first - 4
    if from < 1 then from = 1 end
    Values(run.input[2], close, from, last)
    for i = first, last do
      local count, signal = 0, 0
      if i > 4 then
        local prev = dir[i - 1]
        if close[i] > close[i - 4] then
          if prev > 0 and prev < length then count = prev + 1 else count = 1 end
        elseif close[i] < close[i - 4] then
          if prev < 0 and prev > -length then count = prev - 1 else count = -1 end
        end
      end
      if count == length and i > 3 then
        if math.max(high[i], high[i - 1]) >= math.max(high[i - 2], high[i - 3]) then signal = -1 end
      elseif count == -length and i > 3 then
        if math.min(low[i], low[i - 1]) <= math.min(low[i - 2], low[i - 3]) then signal = 1 end
      end
      dir[i], arrow[i] = count, signal
    end
    Store(dir, run.out.dir, first, last)
    Store(arrow, run.out.arrow, first, last)
  end,
})

function TDIndex(rows, lowKey, closeKey, highKey, length)
  return IndexRows("TD", rows, {lowKey, closeKey, highKey}, length)
end
