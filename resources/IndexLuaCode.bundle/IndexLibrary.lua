-- Shared part of the indicator scripts. Each indicator script is joined after this text
-- and the two run as one chunk.
--
-- An indicator registers itself with Indicator(name, definition):
--   definition.keys(param)                 the result keys, in order
--   definition.inputs                      how many price columns it reads
--   definition.compute(run, first, last)   fills run.out[key][i] for the bars first..last
--
-- A run is one indicator with its parameters over one bar series. Its columns are plain
-- arrays indexed by bar (1 = oldest): run.input[j] holds the j-th price of every bar as a
-- number, in the order of the key arguments; run.out[key] holds the results; run.work
-- holds whatever running state the formula keeps per bar. compute reads, for bar i, the
-- inputs of bars up to i and the out and work values of bars before i only. A run can
-- therefore be computed again from any bar on, with the same results as a run over the
-- whole series, without touching the bars before it: that is how the app follows a live
-- last bar.
--
-- The loops over the bars are the hot part: they keep what they use in locals, and their
-- arithmetic in floats (float constants, periods turned to floats where they are divided
-- or multiplied by), since an integer meeting a float costs a conversion at every step.
--
-- The global function of each indicator (MAIndex, EMAIndex, ...) is the row form: it takes
-- the input rows (one table per bar with the prices as text), the key arguments and the
-- parameters, and returns one table per bar with a number under every result key.

-- A bar without a value under a key carries this number.
NONE = 1.1754943508222875e-38

local none = NONE
local floor, tonumber, format = math.floor, tonumber, string.format

-- A column with room for n bars. The app makes it (IndexColumn) at its full size at once,
-- so that filling it never grows it step by step; elsewhere it is a plain table.
local NewColumn = IndexColumn or function() return {} end

local definitions = {}

function Indicator(name, definition)
  definitions[name] = definition
end

-- A period as the formulas use it: a whole number of at least one bar.
function Period(value)
  local p = floor(tonumber(value or 1) or 1)
  if p < 1 then p = 1 end
  return p
end

-- The result key of a period: the prefix followed by the period in decimal ("MA5").
function KeyFor(prefix, period)
  return format("%s%d", prefix, floor(period))
end

-- The keys of indicators that draw one line per period.
function PeriodKeys(prefix, periods)
  local keys = {}
  for k = 1, #periods do keys[k] = KeyFor(prefix, periods[k]) end
  return keys
end

-- A work column of the run, made on first use with room for the run's bars.
function WorkColumn(run, name)
  local column = run.work[name]
  if not column then
    column = NewColumn(run.size)
    run.work[name] = column
  end
  return column
end

-- A run over size bars (the columns get room for them; more bars later still fit).
function IndexNewRun(name, param, size)
  local definition = definitions[name]
  if not definition then error("no indicator named " .. tostring(name)) end
  size = size or 0
  local run = {definition = definition, param = param, keys = definition.keys(param), size = size,
               input = {}, out = {}, work = {}}
  for j = 1, definition.inputs do run.input[j] = NewColumn(size) end
  for k = 1, #run.keys do run.out[run.keys[k]] = NewColumn(size) end
  return run
end

function IndexCompute(run, first, last)
  if first <= last then run.definition.compute(run, first, last) end
end

-- The row form shared by every indicator's global function.
function IndexRows(name, rows, fields, param)
  local count = #rows
  local run = IndexNewRun(name, param, count)
  for j = 1, #fields do
    local column, field = run.input[j], fields[j]
    for i = 1, count do column[i] = tonumber(rows[i][field]) end
  end
  IndexCompute(run, 1, count)
  local keys, out, result = run.keys, run.out, {}
  for i = 1, count do
    local row = {}
    for k = 1, #keys do
      local key = keys[k]
      row[key] = out[key][i]
    end
    result[i] = row
  end
  return result
end

-- Running totals of src: totals[i] = src[1] + ... + src[i], and totals[0] = 0, for the bars
-- first..last. A window of p bars ending at bar i sums to totals[i] - totals[i - p].
function RunningTotals(src, totals, first, last)
  local s = 0.0
  if first > 1 then s = totals[first - 1] else totals[0] = s end
  for i = first, last do
    s = s + src[i]
    totals[i] = s
  end
end

-- Simple moving average over p bars into dst, for the bars first..last, from the running
-- totals of its source: (totals[i] - totals[i - p]) / p. Bars before the p-th have no value.
function MovingAverage(totals, p, dst, first, last)
  local start = first
  if start < p then
    local stop = p - 1
    if stop > last then stop = last end
    for i = start, stop do dst[i] = none end
    start = p
  end
  local length = p + 0.0   -- the arithmetic stays in floats
  for i = start, last do
    dst[i] = (totals[i] - totals[i - p]) / length
  end
end

-- The definition of an indicator with one line per period: the simple moving average of
-- its one input over the period, under the prefix followed by the period ("MA5").
function MovingAverageLines(prefix)
  return {
    inputs = 1,
    keys = function(periods) return PeriodKeys(prefix, periods) end,
    compute = function(run, first, last)
      local totals, out, keys, periods = WorkColumn(run, "totals"), run.out, run.keys, run.param
      RunningTotals(run.input[1], totals, first, last)
      for k = 1, #periods do
        MovingAverage(totals, Period(periods[k]), out[keys[k]], first, last)
      end
    end,
  }
end

-- Exponential moving average of src over n bars into dst, for the bars first..last: the
-- first bar starts it at its own value, then each bar is (2 * x + (n - 1) * previous) / (n + 1).
function ExpAverage(src, n, dst, first, last)
  if first > last then return end
  local m, k = n - 1.0, n + 1.0
  local prev
  if first == 1 then
    prev = src[1]
    dst[1] = prev
    first = 2
  else
    prev = dst[first - 1]
  end
  for i = first, last do
    prev = (2.0 * src[i] + m * prev) / k
    dst[i] = prev
  end
end

-- Highest and lowest value of src over the p bars ending at bar i.
function Highest(src, i, p)
  local h = src[i]
  for j = i - p + 1, i - 1 do
    local v = src[j]
    if v > h then h = v end
  end
  return h
end

function Lowest(src, i, p)
  local l = src[i]
  for j = i - p + 1, i - 1 do
    local v = src[j]
    if v < l then l = v end
  end
  return l
end
